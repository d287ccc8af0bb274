// Preloaded into the game (LD_PRELOAD) in place of ICU's function that opens
// a converter: no code page but Qt's own can be opened, as in a Qt built
// without ICU. ICU_OPEN is the versioned name that Qt calls (ucnv_open_72).
extern "C" __attribute__((visibility("default"))) void* ICU_OPEN(const char*, int* status) {
    *status = 4; // U_FILE_ACCESS_ERROR
    return nullptr;
}
