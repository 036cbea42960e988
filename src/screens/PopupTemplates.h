#pragma once

// Registers the share popup's template and the screenshot canvas it poses
// the fighter in.
struct PopupTemplates {
    static void Register();
};
