#pragma once

// Block program image: packed texts and the reading and writing of the
// circuits in the image area HR[10670..20669].
#include <cstdint>
#include <string>

class DspParameter;

namespace blocks {

class ProgramCircuits;

// Unpacks the packed text at src, which must end within the available words,
// into out; answers the words it took, or 0 (out unchanged) when it does not
// end there. Texts of the image and of the edit window pass through one static
// buffer that holds the longest text of either area.
uint32_t ProgramImageText(const uint16_t* src, uint32_t available, std::string& out);

// Builds the records of an image into the circuits with their CreateBlock.
// Every read stays inside the given words; a record that runs past them ends
// the load and keeps what was built.
void ProgramImageRead(ProgramCircuits& circuits, const uint16_t* image, uint32_t words);

// Writes every used circuit into dest as a complete image. Answers the words
// written (word 0 included), or 0 when the program needs more than capacity;
// dest may then hold a partial image.
uint32_t ProgramImageWrite(const ProgramCircuits& circuits, uint16_t* dest, uint32_t capacity);

// Writes every used circuit into the image area. When the program does not
// fit in the area, the area is left as it was.
void ProgramImageSave(const ProgramCircuits& circuits);

// Words the circuits' image takes, word 0 included, whether or not it fits
// the area.
uint32_t ProgramImageWords(const ProgramCircuits& circuits);
// Words of a name record and of a parameter record (type word and value).
uint32_t ProgramImageNameWords(const std::string& name);
uint32_t ProgramImageParameterWords(const DspParameter& param);

}  // namespace blocks
