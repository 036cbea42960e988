// A content/game.json: read and validated as a start does. A document that
// does not load says why, starting with the file's name and a JSON path.
#include "FuzzRequire.h"
#include "FuzzTarget.h"
#include "ScratchFolder.h"
#include "persistence/GameContent.h"
#include "platform/engine/Debug.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static ScratchFolder folder;
    Debug::SetEchoToStderr(false);
    folder.Write("game.json", InputText(data, size));
    std::string error;
    if (!GameContent::Load(folder.path(), error))
        FuzzRequire(error.rfind(folder.path() + "/game.json: $", 0) == 0,
                    "a failed load names the file and a JSON path");
    return 0;
}
