// The flash image: the host's image file read whole into one heap buffer, and
// the view of it that the flash file store reads.
#pragma once
#include <cstddef>
#include <cstdint>

struct dev_flash_image_view {
  uint8_t* data;  // null: no image
  uint64_t size;
};

// The buffer read at start-up, owned here (none: null data).
dev_flash_image_view dev_flash_image_loaded();
// What the store reads: the loaded buffer as handed to the last start-up, or
// none. Cleared whenever that buffer is released.
dev_flash_image_view dev_flash_image_in_use();

// Reads the whole file into a new buffer that replaces the loaded one. A
// path that is not a readable regular file, or an empty file, leaves no image
// (an earlier one is released). Never blocks on a FIFO or a device.
void dev_flash_image_load(const char* path);
// Releases the loaded buffer, and forgets it as the store's image.
void dev_flash_image_release();
// The store's image becomes `image` (none for null).
void dev_flash_image_use(const dev_flash_image_view* image);

// The store's read function: 1 when [address, address + length) lies wholly
// inside the image and was copied, else 0 and nothing copied.
uint8_t dev_flash_image_read(void* destination, uint32_t address, uint32_t length);
