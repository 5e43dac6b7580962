#include "engine/system/SecretStore.h"

#include <libsecret/secret.h>

#include <optional>

#include "engine/system/Files.h"

namespace SecretStore {
namespace {

bool keyringAllowed = false;

const SecretSchema* Schema() {
    static const SecretSchema* const schema =
        secret_schema_new("game.rollcall.SignIn", SECRET_SCHEMA_NONE, "folder", SECRET_SCHEMA_ATTRIBUTE_STRING, "name",
                          SECRET_SCHEMA_ATTRIBUTE_STRING, nullptr);
    return schema;
}

std::string ReadKeyring(const std::string& folder, const std::string& name) {
    gchar* found = secret_password_lookup_sync(Schema(), nullptr, nullptr, "folder", folder.c_str(), "name",
                                               name.c_str(), nullptr);
    const std::string secret = found ? found : "";
    secret_password_free(found);
    return secret;
}

bool WriteKeyring(const std::string& folder, const std::string& name, const std::string& secret) {
    if (secret.empty()) {
        return secret_password_clear_sync(Schema(), nullptr, nullptr, "folder", folder.c_str(), "name", name.c_str(),
                                          nullptr);
    }
    return secret_password_store_sync(Schema(), SECRET_COLLECTION_DEFAULT, "Rollcall sign-in", secret.c_str(), nullptr,
                                      nullptr, "folder", folder.c_str(), "name", name.c_str(), nullptr);
}

std::string FallbackPath(const std::string& name) {
    return Files::DataFolder() + "/secrets/" + name;
}

/// Where earlier versions kept the secrets of a folder named from the current one: under the name as it was given.
std::optional<std::string> EarlierName() {
    const std::string& named = Files::DataFolderAsNamed();
    if (named.empty() || named == Files::DataFolder()) return std::nullopt;
    return named;
}

}  // namespace

void UseKeyring() {
    keyringAllowed = true;
}

std::string Read(const std::string& name) {
    // A file exists only if the keyring refused the last write, so it is the newer of the two.
    if (const auto secret = Files::Read(FallbackPath(name))) return *secret;
    if (!keyringAllowed) return "";
    const std::string secret = ReadKeyring(Files::DataFolder(), name);
    const auto earlier = EarlierName();
    return secret.empty() && earlier ? ReadKeyring(*earlier, name) : secret;
}

bool Write(const std::string& name, const std::string& secret) {
    if (keyringAllowed && WriteKeyring(Files::DataFolder(), name, secret)) {
        // From now on the whole name holds the newer secret.
        if (const auto earlier = EarlierName()) WriteKeyring(*earlier, name, "");
        Files::Remove(FallbackPath(name));
        return true;
    }
    return Files::Write(FallbackPath(name), secret, Files::Access::OwnerOnly);
}

}  // namespace SecretStore
