#pragma once

// The whole crypto toolkit in one include: hashes and MACs, base64, secure random values, Ed25519 keys and
// their files, and HMAC-signed tokens.

#include "platform/crypto/Base64.h"
#include "platform/crypto/Ed25519PrivateKey.h"
#include "platform/crypto/Ed25519PublicKey.h"
#include "platform/crypto/Hash.h"
#include "platform/crypto/HmacToken.h"
#include "platform/crypto/KeyFiles.h"
#include "platform/crypto/SecureRandom.h"
