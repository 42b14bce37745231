// Read-only flash file store: a header, a table of files by number and the
// files' bytes, reached through a read function given at start.
//
// Image layout (little-endian, unaligned): u32 image_size, u16 header_word,
// u8 file_count, then file_count entries of u32 address and u32 size.
#pragma once
#include <cstdint>

// Copies `length` bytes at `address` into `destination`; non-zero on success.
using dev_flash_store_read_fn = uint8_t (*)(void* destination, uint32_t address, uint32_t length);

struct dev_flash_store_entry {
  uint32_t address;
  uint32_t size;
};

constexpr uint32_t DEV_FLASH_STORE_HEADER_BYTES = 15;

// Starts the store: answers the banner, or the error text for a null read
// function. An image larger than the limit, or failing the checksum test when
// `check` is not 0, leaves the store without files.
const char* dev_flash_store_init(uint32_t size_limit, dev_flash_store_read_fn read, uint32_t check);
uint8_t dev_flash_store_file_info(uint8_t number, uint32_t* address, uint32_t* size);
uint8_t dev_flash_store_read(void* destination, uint32_t address, uint32_t length);
uint8_t dev_flash_store_file_count();
uint16_t dev_flash_store_header_word();
// CRC-16 as in Modbus (reflected 0xA001, initial 0xFFFF) over a range read
// byte by byte.
uint16_t dev_flash_store_crc16(uint32_t start, dev_flash_store_read_fn read, uint32_t length);

void dev_flash_store_reset_for_test();
