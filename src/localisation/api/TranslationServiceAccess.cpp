/*
 * Takes the service's address and token from environment variables and joins request paths to that
 * address.
 */
#include "localisation/api/TranslationServiceAccess.h"

#include <cstdlib>

namespace Tintora::Localisation {
namespace {

std::string Variable(const Core::Platform::EnvironmentReader& environment, const char* name) {
    const char* value = environment ? environment(name) : std::getenv(name);
    // An unset variable is a null pointer, from which a string must not be built, so it becomes
    // empty text.
    return value ? std::string(value) : std::string();
}

}  // namespace

std::string TranslationServiceAccess::Address(std::string_view path) const {
    std::string address = baseUrl;
    // Bases "a/b" and "a/b/" both turn path "c" into "a/b/c"; an empty base adds no slash and
    // gives just "c".
    if (!address.empty() && address.back() != '/') address += '/';
    address += path;
    return address;
}

TranslationServiceAccess TranslationServiceAccess::FromEnvironment(const Core::Platform::EnvironmentReader& environment) {
    return {Variable(environment, UrlVariable), Variable(environment, TokenVariable)};
}

}  // namespace Tintora::Localisation
