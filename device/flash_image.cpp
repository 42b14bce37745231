/*
 * Reads an image file whole into one heap buffer and serves bounds-checked copies from a view of
 * it. Loading and using are separate steps: dev_flash_image_load fills only the loaded view, and
 * dev_flash_image_read answers 0 until dev_flash_image_use has handed a view over. The state is
 * one static without a lock, so a release must not overlap a read.
 */
#include "device/flash_image.h"

#if defined(_WIN32)
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#include <cerrno>
#include <cstring>

#include "device/heap.h"

namespace {

// The image's state; every field is written here only.
struct FlashImageState {
  dev_flash_image_view loaded;  // the buffer read at start-up, owned here
  dev_flash_image_view in_use;  // what the store reads: `loaded` as last handed over, or none
};

FlashImageState image_state;

// Gives a whole read buffer to `out`, or frees it when the read failed.
bool HandOver(bool ok, uint8_t* data, size_t size, dev_flash_image_view* out) {
  // The data pointer is still null when the file was refused before the allocation; dev_heap_free
  // accepts that.
  if (!ok) {
    dev_heap_free(data);
    return false;
  }
  out->data = data;
  out->size = size;
  return true;
}

#if defined(_WIN32)

// Reads the whole disk file at `path` (in the ANSI code page); false for
// anything else.
bool ReadWholeFile(const char* path, dev_flash_image_view* out) {
  HANDLE h = CreateFileA(path, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                         OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (h == INVALID_HANDLE_VALUE) return false;
  LARGE_INTEGER length{};
  // Pipes and devices are kept out because their size does not tell how many bytes will come. The
  // SIZE_MAX test matters where size_t has 32 bits.
  bool ok = GetFileType(h) == FILE_TYPE_DISK && GetFileSizeEx(h, &length) && length.QuadPart > 0 &&
            static_cast<uint64_t>(length.QuadPart) <= static_cast<uint64_t>(SIZE_MAX);
  uint8_t* data = nullptr;
  size_t size = ok ? static_cast<size_t>(length.QuadPart) : 0;
  if (ok) {
    data = static_cast<uint8_t*>(dev_heap_malloc(size));
    ok = data != nullptr;
  }
  size_t done = 0;
  while (ok && done < size) {
    size_t left = size - done;
    // ReadFile takes a 32-bit count, so a large file is read in pieces of at most 1 GiB.
    DWORD chunk = left > 0x40000000u ? 0x40000000u : static_cast<DWORD>(left);
    DWORD n = 0;
    // Zero bytes before `size` is reached means the file has shrunk since it was measured; a
    // partial image is never handed over.
    if (!ReadFile(h, data + done, chunk, &n, nullptr) || n == 0) {
      ok = false;
      break;
    }
    done += n;
  }
  CloseHandle(h);
  return HandOver(ok, data, size, out);
}

#else

// Reads the whole regular file at `path`; false for anything else.
bool ReadWholeFile(const char* path, dev_flash_image_view* out) {
  // O_NONBLOCK lets the open of a FIFO return without waiting for a writer; the S_ISREG test then
  // refuses it.
  int fd = open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) return false;
  struct stat st;
  bool ok = fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size > 0 &&
            static_cast<uint64_t>(st.st_size) <= static_cast<uint64_t>(SIZE_MAX);
  uint8_t* data = nullptr;
  size_t size = ok ? static_cast<size_t>(st.st_size) : 0;
  if (ok) {
    data = static_cast<uint8_t*>(dev_heap_malloc(size));
    ok = data != nullptr;
  }
  size_t done = 0;
  while (ok && done < size) {
    ssize_t n = read(fd, data + done, size - done);
    // A signal that arrives before any byte was read is no failure, so the same read is repeated.
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      ok = false;
      break;
    }
    done += static_cast<size_t>(n);
  }
  close(fd);
  return HandOver(ok, data, size, out);
}

#endif

}  // namespace

void dev_flash_image_release() {
  // The store's view goes first, as it would otherwise point into freed memory. A view of some
  // other buffer is kept.
  if (image_state.in_use.data != nullptr && image_state.in_use.data == image_state.loaded.data)
    image_state.in_use = dev_flash_image_view{};
  dev_heap_free(image_state.loaded.data);
  image_state.loaded = dev_flash_image_view{};
}

void dev_flash_image_load(const char* path) {
  dev_flash_image_release();
  if (path == nullptr) return;
  dev_flash_image_view loaded{};
  if (ReadWholeFile(path, &loaded)) image_state.loaded = loaded;
}

dev_flash_image_view dev_flash_image_loaded() { return image_state.loaded; }

dev_flash_image_view dev_flash_image_in_use() { return image_state.in_use; }

void dev_flash_image_use(const dev_flash_image_view* image) {
  image_state.in_use = image != nullptr ? *image : dev_flash_image_view{};
}

uint8_t dev_flash_image_read(void* destination, uint32_t address, uint32_t length) {
  if (image_state.in_use.data == nullptr) return 0;
  // The sum is taken in 64 bits so that a high address cannot wrap past the test. With a size of
  // 100, address 96 and length 4 pass (100 > 100 is false), while length 5 is refused.
  if (static_cast<uint64_t>(address) + length > image_state.in_use.size) return 0;
  // Tested before the destination, so an empty range inside the image succeeds even with a null
  // destination.
  if (length == 0) return 1;
  if (destination == nullptr) return 0;
  std::memcpy(destination, image_state.in_use.data + address, length);
  return 1;
}
