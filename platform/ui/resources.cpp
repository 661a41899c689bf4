#include "platform/ui/resources.h"

#include <map>
#include <mutex>

namespace tv {

namespace {

struct Registry {
    std::mutex mutex;
    std::map<std::string, std::string, std::less<>> texts;
};

// Built on first use, so that registrations from other libraries' static initialisers find it.
Registry& TheRegistry()
{
    static Registry registry;
    return registry;
}

} // namespace

bool RegisterResource(std::string_view name, std::string_view text)
{
    auto& registry = TheRegistry();
    std::lock_guard lock(registry.mutex);
    return registry.texts.emplace(std::string(name), std::string(text)).second;
}

std::optional<std::string> FindResource(std::string_view name)
{
    auto& registry = TheRegistry();
    std::lock_guard lock(registry.mutex);
    auto found = registry.texts.find(name);
    if (found == registry.texts.end()) {
        return std::nullopt;
    }
    return found->second;
}

std::vector<std::string> ResourceNames()
{
    auto& registry = TheRegistry();
    std::lock_guard lock(registry.mutex);
    std::vector<std::string> names;
    for (const auto& [name, text] : registry.texts) {
        names.push_back(name);
    }
    return names;
}

} // namespace tv
