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

dev_image host_image_buffer;
dev_image dev_flash_image;

namespace {

#if defined(_WIN32)

// Reads the whole disk file at `path` (in the ANSI code page); false for
// anything else.
bool ReadWholeFile(const char* path, dev_image* out) {
  HANDLE h = CreateFileA(path, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                         OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (h == INVALID_HANDLE_VALUE) return false;
  LARGE_INTEGER length{};
  bool ok = GetFileType(h) == FILE_TYPE_DISK && GetFileSizeEx(h, &length) && length.QuadPart > 0 &&
            static_cast<uint64_t>(length.QuadPart) <= static_cast<uint64_t>(SIZE_MAX);
  uint8_t* data = nullptr;
  size_t size = ok ? static_cast<size_t>(length.QuadPart) : 0;
  if (ok) {
    data = static_cast<uint8_t*>(dev_malloc(size));
    ok = data != nullptr;
  }
  size_t done = 0;
  while (ok && done < size) {
    size_t left = size - done;
    DWORD chunk = left > 0x40000000u ? 0x40000000u : static_cast<DWORD>(left);
    DWORD n = 0;
    if (!ReadFile(h, data + done, chunk, &n, nullptr) || n == 0) {
      ok = false;
      break;
    }
    done += n;
  }
  CloseHandle(h);
  if (!ok) {
    dev_free(data);
    return false;
  }
  out->data = data;
  out->size = size;
  return true;
}

#else

// Reads the whole regular file at `path`; false for anything else.
bool ReadWholeFile(const char* path, dev_image* out) {
  int fd = open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) return false;
  struct stat st;
  bool ok = fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size > 0 &&
            static_cast<uint64_t>(st.st_size) <= static_cast<uint64_t>(SIZE_MAX);
  uint8_t* data = nullptr;
  size_t size = ok ? static_cast<size_t>(st.st_size) : 0;
  if (ok) {
    data = static_cast<uint8_t*>(dev_malloc(size));
    ok = data != nullptr;
  }
  size_t done = 0;
  while (ok && done < size) {
    ssize_t n = read(fd, data + done, size - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      ok = false;
      break;
    }
    done += static_cast<size_t>(n);
  }
  close(fd);
  if (!ok) {
    dev_free(data);
    return false;
  }
  out->data = data;
  out->size = size;
  return true;
}

#endif

}  // namespace

void dev_image_release() {
  if (dev_flash_image.data != nullptr && dev_flash_image.data == host_image_buffer.data) dev_flash_image = dev_image{};
  dev_free(host_image_buffer.data);
  host_image_buffer = dev_image{};
}

void dev_image_load(const char* path) {
  dev_image_release();
  if (path == nullptr) return;
  dev_image loaded{};
  if (ReadWholeFile(path, &loaded)) host_image_buffer = loaded;
}

void dev_flash_use(const dev_image* image) { dev_flash_image = image != nullptr ? *image : dev_image{}; }

uint8_t dev_flash_read(void* destination, uint32_t address, uint32_t length) {
  if (dev_flash_image.data == nullptr) return 0;
  if (static_cast<uint64_t>(address) + length > dev_flash_image.size) return 0;
  if (length == 0) return 1;
  if (destination == nullptr) return 0;
  std::memcpy(destination, dev_flash_image.data + address, length);
  return 1;
}
