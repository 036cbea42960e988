// A reply to the remote configuration's fetch, taken and activated as the
// game does; every key of a fetched object then reads back. Replies come
// from a server: their text can be anything up to the client's size cap.
#include "FuzzRequire.h"
#include "FuzzTarget.h"
#include "RawReply.h"
#include "platform/engine/Debug.h"
#include "platform/json/Json.h"
#include "platform/json/JsonNesting.h"
#include "platform/services/RemoteConfigService.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Debug::SetEchoToStderr(false);
    RemoteConfigService::Reset();
    const HttpResponse reply = RawReply::Parse(InputText(data, size));
    const bool fetched = RemoteConfigService::TakeReply("file://remote_config.json", reply);
    RemoteConfigService::Activate();
    const Json doc = Json::parse(reply.body, nullptr, false);
    FuzzRequire(fetched == (doc.is_object() &&
                            JsonNesting::Within(reply.body, RemoteConfigService::MaxDepth)),
                "a reply is fetched exactly when it is a JSON object within the depth");
    if (!fetched) return 0;
    for (const auto& [key, value] : doc.items())
        FuzzRequire(RemoteConfigService::GetValue(key) ==
                        (value.is_string() ? value.get<std::string>() : value.dump()),
                    "every key of the fetched object reads back");
    return 0;
}
