/*
 * Forwards the static ad calls to the current simulated network and keeps only the behaviour
 * settings itself. Requests that set up, load or show ads look the network up with true, while
 * queries and viewer actions use false. Each lookup may give null: actions then do nothing, and
 * queries answer with false, zero or no value.
 */
#include "platform/services/AdNetwork.h"

#include "platform/services/SimulatedAdNetwork.h"

namespace {

// Built on first use, so it is ready even for callers that run during static initialisation, and
// it stays the same object for the whole process.
AdNetworkBehaviour& Behaviour() {
    static AdNetworkBehaviour behaviour;
    return behaviour;
}

SimulatedAdNetwork* Network() {
    return SimulatedAdNetwork::Current(true);
}

}  // namespace

// The match is exact and case-sensitive: "Fill" gives no value, which lets the caller tell a bad
// setting from a valid one.
std::optional<AdFill> ParseAdFill(const std::string& text) {
    if (text == "fill") return AdFill::Fill;
    if (text == "empty") return AdFill::Empty;
    if (text == "fail") return AdFill::Fail;
    return std::nullopt;
}

void AdNetwork::SetBehaviour(const AdNetworkBehaviour& behaviour) {
    Behaviour() = behaviour;
}

// The reference is to the live settings, so a later SetBehaviour shows through it; copy it to keep
// the old values.
const AdNetworkBehaviour& AdNetwork::behaviour() {
    return Behaviour();
}

void AdNetwork::Subscribe(AdEvent event, AdFormat format, AdListener listener) {
    if (auto* n = Network()) n->Subscribe(event, format, std::move(listener));
}

void AdNetwork::SetSdkKey(const std::string& key) {
    if (auto* n = Network()) n->SetSdkKey(key);
}

void AdNetwork::Initialize() {
    if (auto* n = Network()) n->Initialize();
}

// Asking before there is a network reads as not initialised.
bool AdNetwork::isInitialized() {
    auto* n = SimulatedAdNetwork::Current(false);
    return n && n->initialized();
}

void AdNetwork::Load(AdFormat format, const std::string& adUnitId) {
    if (auto* n = Network()) n->Load(format, adUnitId);
}

bool AdNetwork::IsReady(AdFormat format, const std::string& adUnitId) {
    auto* n = SimulatedAdNetwork::Current(false);
    return n && n->IsReady(format, adUnitId);
}

int AdNetwork::loadRequests(AdFormat format) {
    auto* n = SimulatedAdNetwork::Current(false);
    return n ? n->loadRequests(format) : 0;
}

// The placement is accepted but has no effect here; only the format and unit are passed on.
void AdNetwork::Show(AdFormat format, const std::string& adUnitId, const std::string&) {
    if (auto* n = Network()) n->Show(format, adUnitId);
}

void AdNetwork::CreateBanner(const std::string& adUnitId) {
    if (auto* n = Network()) n->CreateBanner(adUnitId);
}

void AdNetwork::SetBannerBackgroundColor(const std::string& adUnitId, Color color) {
    if (auto* n = Network()) n->SetBannerBackgroundColor(adUnitId, color);
}

// Showing and hiding are one call with a flag, and the shown state is kept by the network.
void AdNetwork::ShowBanner(const std::string& adUnitId) {
    if (auto* n = Network()) n->SetBannerShown(adUnitId, true);
}

void AdNetwork::HideBanner(const std::string& adUnitId) {
    if (auto* n = Network()) n->SetBannerShown(adUnitId, false);
}

void AdNetwork::SetViewer(bool watching) {
    // The flag also chooses the lookup: starting to watch looks up as a request does, stopping as
    // a query does, and stopping with no network changes nothing.
    if (auto* n = SimulatedAdNetwork::Current(watching)) n->SetViewer(watching);
}

// No value means nothing to present, whether there is no network or it reports no full-screen ad.
std::optional<AdScreen> AdNetwork::fullScreen() {
    auto* n = SimulatedAdNetwork::Current(false);
    return n ? n->fullScreen() : std::nullopt;
}

std::optional<Color> AdNetwork::visibleBanner() {
    auto* n = SimulatedAdNetwork::Current(false);
    return n ? n->visibleBanner() : std::nullopt;
}

void AdNetwork::ViewerClose() {
    if (auto* n = SimulatedAdNetwork::Current(false)) n->ViewerClose();
}

void AdNetwork::ViewerClick() {
    if (auto* n = SimulatedAdNetwork::Current(false)) n->ViewerClick();
}
