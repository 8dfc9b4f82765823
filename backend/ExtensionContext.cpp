/*
 * Holds the process-wide ExtensionContext behind a mutex. It is built lazily from the main bundle
 * and the process environment at the first current() call, unless install set one first. The file
 * also builds the shared settings store and reads the bearer credential from it. Replaced contexts
 * are kept and never freed, so references taken through an old one stay valid.
 */
#include "backend/ExtensionContext.h"

#include "platform/foundation/formats/Json.h"
#include "platform/foundation/process/Environment.h"
#include "platform/foundation/text/SecretText.h"

#include <algorithm>
#include <mutex>

namespace dewdrop {

using foundation::SettingsStore;

namespace {

std::mutex contextMutex;
std::shared_ptr<const ExtensionContext> installedContext;
// Callers may hold references into a context (Config::shared()); a replaced
// context is kept for the life of the process.
std::vector<std::shared_ptr<const ExtensionContext>> retiredContexts;

} // namespace

std::shared_ptr<SettingsStore> makeSharedStore(const std::shared_ptr<foundation::Bundle>& extension,
                                               const std::map<std::string, std::string>& environment) {
    if (!environment.empty() && environment.contains("is_Unit_Testing")) {
        // Under unit testing, the "unitTest" domain is cleared after the store is obtained, so
        // each run starts empty. The standard store is used when the named one is unavailable.
        auto store = SettingsStore::named("unitTest");
        if (!store)
            store = SettingsStore::standard();
        SettingsStore::removePersistentDomain("unitTest");
        return store;
    }
    const auto identifier = containingApplicationBundle(extension)->identifier();
    // With no identifier the store name is empty, and a null store falls back to the standard one.
    auto store = SettingsStore::named(identifier ? "group." + *identifier : std::string());
    return store ? store : SettingsStore::standard();
}

std::optional<std::string> bearerCredential(const SettingsStore& store) {
    const auto value = store.value("accessToken");
    if (!value || !value->is<foundation::Data>())
        return std::nullopt;
    const auto& bytes = *value->as<foundation::Data>();
    // The stored bytes hold the JSON of an optional text. A JSON null decodes, but it reads as no
    // credential, the same as bytes that fail to decode.
    auto decoded = foundation::Json::decode<std::optional<std::string>>(
        std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    if (!decoded || !*decoded)
        return std::nullopt;
    // The one copy handed on is the decoded text itself.
    std::optional<std::string> text = std::move(*decoded);
    // A bearer credential is visible ASCII. Anything else (a line break
    // above all, which would add header lines to the request) is no
    // credential the backend issued.
    if (!std::all_of(text->begin(), text->end(), [](char c) { return c > ' ' && c < 0x7F; })) {
        foundation::wipeSecret(*text);
        return std::nullopt;
    }
    return text;
}

std::optional<std::string> currentBearerCredential() {
    return bearerCredential(*ExtensionContext::current()->sharedStore);
}

std::shared_ptr<const ExtensionContext>
ExtensionContext::make(std::shared_ptr<foundation::Bundle> extensionBundle,
                       const std::map<std::string, std::string>& environment) {
    auto context = std::make_shared<ExtensionContext>();
    // Config and the store are built before the bundle pointer is moved into the context, because
    // both read extensionBundle.
    context->config = Config::load(*extensionBundle);
    context->sharedStore = makeSharedStore(extensionBundle, environment);
    context->bundle = std::move(extensionBundle);
    return context;
}

std::shared_ptr<const ExtensionContext> ExtensionContext::current() {
    std::lock_guard lock(contextMutex);
    // The lock is held while the context is built, so concurrent first callers all get the same
    // context.
    if (!installedContext)
        installedContext = make(foundation::Bundle::main(), foundation::processEnvironment());
    return installedContext;
}

void ExtensionContext::install(std::shared_ptr<const ExtensionContext> context) {
    std::lock_guard lock(contextMutex);
    if (installedContext)
        retiredContexts.push_back(std::move(installedContext));
    installedContext = std::move(context);
}

} // namespace dewdrop
