/*
 * Answers the input/output and communication texts from two tables read with one shared index, so
 * both describe the same variant.
 */
#include "device/variant.h"

namespace {

const char* const kIoVariants[16] = {"1x0-10Vin / 2xDI / 2x0-10Vout", "1x0-10Vin / 2xDI / 2xOC", "", "", "", "", "", "", "",
                                     "", "", "", "", "", "", ""};
const char* const kCommVariants[16] = {"2xRS485", "2xRS485", "", "", "", "", "", "", "", "", "", "", "", "", "", ""};
// Must stay below 16, the length of both tables.
constexpr unsigned kDeviceVariant = 0;

}  // namespace

const char* dev_variant_io_text() { return kIoVariants[kDeviceVariant]; }

const char* dev_variant_comm_text() { return kCommVariants[kDeviceVariant]; }
