#pragma once

#include <QString>

// Proof key for the code exchange (RFC 7636): a random verifier kept on the
// device and its S256 challenge sent with the sign-in request.
namespace Pkce {
QString makeVerifier();                       // 86 characters of base64url
QString challenge(const QString &verifier);   // base64url(SHA-256(verifier)), no padding
inline constexpr const char *method = "s256"; // as the backend spells it
} // namespace Pkce
