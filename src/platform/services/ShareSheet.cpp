/*
 * Logs the request before handing the file to Device::OpenFile, so an attempt that fails is
 * recorded too; its result is returned.
 */
#include "platform/services/ShareSheet.h"

#include "platform/device/Device.h"
#include "platform/engine/Debug.h"

bool ShareSheet::Share(const std::string& filePath, const std::string& subject,
                       const std::string& title, const std::string& text) {
    Debug::Log("share " + filePath + " (subject \"" + subject + "\", title \"" + title +
               "\", text \"" + text + "\")");
    return Device::OpenFile(filePath);
}
