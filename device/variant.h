// Hardware-variant texts of the settings screens; the device is variant 0.
#pragma once

const char* dev_variant_io_text();
const char* dev_variant_comm_text();
