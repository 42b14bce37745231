// Hardware-variant texts of the settings screens; the device is variant 0.
#pragma once

const char* dev_io_variant_text();
const char* dev_comm_variant_text();
