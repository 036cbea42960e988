// A whole settings.json as the data folder holds it: read by the stored
// settings, then the save record loaded out of it.
#include "FuzzTarget.h"
#include "SaveLoadCheck.h"
#include "platform/storage/StoredSettings.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static SaveLoadCheck check;
    check.folder().Clear();
    check.folder().Write("settings.json", InputText(data, size));
    StoredSettings::Open(check.folder().path());
    check.Run();
    return 0;
}
