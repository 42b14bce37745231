// Read-only flash file store: a header, a table of files by number and the
// files' bytes, reached through a read function given at start.
//
// Image layout (little-endian, unaligned): u32 image_size, u16 header_word,
// u8 file_count, then file_count entries of u32 address and u32 size.
#pragma once
#include <cstdint>

// Copies `length` bytes at `address` into `destination`; non-zero on success.
using vintra_read_fn_t = uint8_t (*)(void* destination, uint32_t address, uint32_t length);

struct vintra_file_entry {
  uint32_t address;
  uint32_t size;
};

constexpr uint32_t VINTRA_HEADER_BYTES = 15;

extern uint32_t vintra_size_limit;
extern vintra_read_fn_t vintra_read_fn;
extern uint8_t vintra_header[VINTRA_HEADER_BYTES];

// Starts the store: answers the banner, or the error text for a null read
// function. An image larger than the limit, or failing the checksum test when
// `check` is not 0, leaves the store without files.
const char* vintra_init(uint32_t size_limit, vintra_read_fn_t read, uint32_t check);
uint8_t vintra_file_info(uint8_t number, uint32_t* address, uint32_t* size);
uint8_t vintra_read(void* destination, uint32_t address, uint32_t length);
uint8_t vintra_file_count();
uint16_t vintra_header_word();
// CRC-16 as in Modbus (reflected 0xA001, initial 0xFFFF) over a range read
// byte by byte.
uint16_t vintra_crc16(uint32_t start, vintra_read_fn_t read, uint32_t length);

void vintra_reset_for_test();
