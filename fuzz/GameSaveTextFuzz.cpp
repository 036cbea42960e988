// The text stored under "GameSave", loaded as the save record.
#include "FuzzTarget.h"
#include "SaveLoadCheck.h"
#include "platform/json/Json.h"
#include "platform/storage/StoredSettings.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static SaveLoadCheck check;
    const std::string text = InputText(data, size);
    // The stored text comes out of settings.json, a JSON file, so it is
    // valid UTF-8; other bytes cannot reach the loader.
    try {
        (void)Json(text).dump();
    } catch (const Json::exception&) {
        return 0;
    }
    check.folder().Clear();
    StoredSettings::Open(check.folder().path());
    StoredSettings::SetString("GameSave", text);
    check.Run();
    return 0;
}
