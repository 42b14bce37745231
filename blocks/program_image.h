#pragma once

// Block program image: packed texts and the reading and writing of the
// circuits in the image area HR[10670..20669].
#include <cstdint>
#include <string>

#include "device/registers.h"

class DspParameter;

namespace blocks {

class Program;

// The shared text buffer into which every packed text of the image and of the
// edit window is unpacked. Large enough for the longest text of either area.
constexpr uint32_t kProgramTextBufferSize = 2 * HR_PROGRAM_IMAGE_WORDS + 2;
char* ProgramTextBuffer();

// Packs the text (up to its first zero byte) two bytes per word, low byte
// first; a text of n bytes takes n / 2 + 1 words. Answers the words written,
// or 0 (nothing written) when they exceed capacity.
uint32_t PackTextToWords(uint16_t* dest, uint32_t capacity, const char* text);

// Copies both bytes of each word, low byte first, up to and including the
// first word whose high byte is 0; dest then holds a zero-terminated text.
// Answers the words consumed, or 0 when no such word lies within the available
// words or the bytes would not fit in destSize.
uint32_t UnpackWordsToText(const uint16_t* src, uint32_t available, char* dest, uint32_t destSize);

// Builds the records of an image into the program's circuits with its
// CreateBlock. Every read stays inside the given words; a record that runs past
// them ends the load and keeps what was built.
void ReadProgramImage(Program& program, const uint16_t* image, uint32_t words);

// Writes every used circuit of the program into dest as a complete image.
// Answers the words written (word 0 included), or 0 when the program needs
// more than capacity; dest may then hold a partial image.
uint32_t WriteProgramImage(const Program& program, uint16_t* dest, uint32_t capacity);

// Words the program's image takes, word 0 included, whether or not it fits
// the area.
uint32_t ProgramImageWords(const Program& program);
// Words of a name record and of a parameter record (type word and value).
uint32_t NameWords(const std::string& name);
uint32_t ParameterWords(const DspParameter& param);

}  // namespace blocks
