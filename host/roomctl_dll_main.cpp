// The Windows loader's entry function: success for every reason, nothing else.
// All set-up happens in VQ_LVGL_init and VQ_Device_UI_init.
#include <windows.h>

extern "C" BOOL WINAPI DllMain(HINSTANCE, DWORD, LPVOID) { return TRUE; }
