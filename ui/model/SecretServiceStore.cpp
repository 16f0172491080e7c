/*
 * Stores, finds and removes secrets through libsecret's blocking calls. Answers probes whether a
 * service can be used, and the other three each make one call with the shared schema and the key
 * as the only attribute. Each call reports failure through a GError, which is taken into an
 * ErrorPtr at once so that it is freed on every return path.
 */
#include "ui/model/SecretServiceStore.h"

#include "engine/core/Log.h"
#include "ui/TextConstantsPanels.h"

#include <libsecret/secret.h>

#include <cstdlib>
#include <memory>

namespace ui {

namespace {

// The attribute names are the schema's; a secret is found by its key alone.
const SecretSchema& Schema()
{
    // Static, so the schema is built once and its address stays valid for each call. The attribute
    // list ends at the entry with a null name. The names are passed through data(), so those
    // constants must be null-terminated.
    static const SecretSchema schema {
        TextConstants::ProtectedStoreSchemaName.data(),
        SECRET_SCHEMA_NONE,
        {
            {TextConstants::ProtectedStoreKeyAttribute.data(), SECRET_SCHEMA_ATTRIBUTE_STRING},
            {nullptr, SECRET_SCHEMA_ATTRIBUTE_STRING},
        },
        0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
    };
    return schema;
}

// unique_ptr does not call its deleter on null, so a call without an error needs no special case.
struct ErrorFree {
    void operator()(GError* error) const { g_error_free(error); }
};
using ErrorPtr = std::unique_ptr<GError, ErrorFree>;

void LogFailure(std::string_view what, const ErrorPtr& error)
{
    // The service's message names the call and the object, never the secret.
    engine::Debug::LogError(std::string(what) + (error && error->message ? ": " + std::string(error->message) : std::string()));
}

bool HasSessionBus()
{
    // A variable that is set but empty counts as no bus, just like one that is missing.
    const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    return address && *address;
}

} // namespace

bool SecretServiceStore::Answers()
{
    // Without an address libsecret would try to start a bus of its own; that is no keyring.
    if (!HasSessionBus())
        return false;
    GError* raw = nullptr;
    // The probe key need not exist: a lookup that finds nothing returns null without an error and
    // still proves that the service answers. Only an error means no.
    gchar* found = secret_password_lookup_sync(&Schema(), nullptr, &raw,
        TextConstants::ProtectedStoreKeyAttribute.data(), TextConstants::ProtectedStoreProbeKey.data(), nullptr);
    const ErrorPtr error(raw);
    secret_password_free(found);
    return !error;
}

std::optional<std::string> SecretServiceStore::Get(std::string_view key)
{
    // A string_view need not end in a null character, but the C call needs one, so the key is
    // copied first.
    const std::string name(key);
    GError* raw = nullptr;
    gchar* found = secret_password_lookup_sync(
        &Schema(), nullptr, &raw, TextConstants::ProtectedStoreKeyAttribute.data(), name.c_str(), nullptr);
    const ErrorPtr error(raw);
    if (error) {
        LogFailure(TextConstants::ProtectedStoreKeyringReadFailedLog, error);
        return std::nullopt;
    }
    // Null without an error means nothing is stored under the key, so nothing is logged.
    if (!found)
        return std::nullopt;
    // The text is copied before the buffer is released, since libsecret owns the way that memory
    // is cleared and freed.
    std::string value(found);
    secret_password_free(found);
    return value;
}

bool SecretServiceStore::Set(std::string_view key, std::string_view value)
{
    const std::string name(key);
    const std::string secret(value);
    const std::string label = std::string(TextConstants::ProtectedStoreItemLabel) + name;
    GError* raw = nullptr;
    // An item with the same attributes is replaced, so setting a key twice leaves one item. The
    // attribute names and values are variable arguments and must end with the null pointer.
    const gboolean stored = secret_password_store_sync(&Schema(), SECRET_COLLECTION_DEFAULT, label.c_str(),
        secret.c_str(), nullptr, &raw, TextConstants::ProtectedStoreKeyAttribute.data(), name.c_str(), nullptr);
    const ErrorPtr error(raw);
    if (!stored || error) {
        LogFailure(TextConstants::ProtectedStoreWriteFailedLog, error);
        return false;
    }
    return true;
}

bool SecretServiceStore::Delete(std::string_view key)
{
    const std::string name(key);
    GError* raw = nullptr;
    // False without an error means there was nothing to remove.
    (void)secret_password_clear_sync(
        &Schema(), nullptr, &raw, TextConstants::ProtectedStoreKeyAttribute.data(), name.c_str(), nullptr);
    const ErrorPtr error(raw);
    // Only an error counts as failure; the call's own result is ignored, so deleting an absent key
    // succeeds.
    if (error) {
        LogFailure(TextConstants::ProtectedStoreWriteFailedLog, error);
        return false;
    }
    return true;
}

} // namespace ui
