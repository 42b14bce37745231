// The device core's calls into the block program and the user interface. All
// of them live in links.cpp; tests link their own versions.
#pragma once
#include <cstdint>

// Builds the block program from its image words (HR[10670]).
void dev_links_program_load(const uint16_t* image);
// Destroys the block program (the library is being unloaded).
void dev_links_program_unload();
// Runs the 100 ms program pass when due.
void dev_links_program_tick(uint64_t tick);
// Hands the heap total to the block library's gauge.
void dev_links_heap_total(uint32_t bytes);
// Registers the picture file driver (drive P).
void dev_links_picture_driver_start();
// Starts the user interface over the configuration in HR[550..].
void dev_links_ui_start();
// Runs the user interface's two tasks.
void dev_links_ui_task();
// Releases the user interface's page tables.
void dev_links_ui_release();
// A change of the touch state: 1 pressed, 0 released.
void dev_links_touch_changed(uint32_t state);
// True while the user interface's register lock shields holding register
// `index` from the host's single writes.
bool dev_links_ui_register_locked(uint32_t index);
