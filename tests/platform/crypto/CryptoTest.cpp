#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>

#include "platform/crypto/Crypto.h"
#include "support/Files.h"

namespace {

namespace fs = std::filesystem;
using namespace platform::crypto;

std::string FromHex(std::string_view hex) {
    std::string bytes;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2)
        bytes.push_back(static_cast<char>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16)));
    return bytes;
}

std::string ToHex(std::string_view bytes) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string hex;
    for (char c : bytes) {
        hex.push_back(kDigits[static_cast<unsigned char>(c) >> 4]);
        hex.push_back(kDigits[static_cast<unsigned char>(c) & 0x0f]);
    }
    return hex;
}

using TempFolder = testing_support::ScratchFolder;
using testing_support::FileMode;
using testing_support::ReadText;
using testing_support::WriteText;

// Sets the process umask for one test.
class ScopedUmask {
public:
    explicit ScopedUmask(mode_t mask) : previous_(::umask(mask)) {}
    ~ScopedUmask() { ::umask(previous_); }

private:
    mode_t previous_;
};

TEST(CryptoHash, KnownVectors) {
    struct Case {
        const char* name;
        std::string key;  // empty with `hmac` false: a plain SHA-256
        bool hmac;
        std::string data;
        const char* expected;
    };
    const Case cases[] = {
        {"sha256 empty", "", false, "", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
        {"sha256 abc", "", false, "abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
        {"sha256 two blocks", "", false, "abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
         "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
        {"sha256 binary", "", false, std::string("\0\xff", 2),
         "06eb7d6a69ee19e5fbdf749018d3d2abfa04bcbd1365db312eb86dc7169389b8"},
        {"hmac rfc4231 1", std::string(20, '\x0b'), true, "Hi There",
         "b0344c61d8db38535ca8afceaf0bf12b881dc200c9833da726e9376c2e32cff7"},
        {"hmac rfc4231 2", "Jefe", true, "what do ya want for nothing?",
         "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843"},
        {"hmac rfc4231 6 long key", std::string(131, '\xaa'), true,
         "Test Using Larger Than Block-Size Key - Hash Key First",
         "60e431591ee0b67f0d8a26aacbf5b77f8e0bc6213728c5140546040f0ee37f54"},
        {"hmac empty key", "", true, "", "b613679a0814d9ec772f95d778c35fc5ff1697c493715653c6c712144292c5ad"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.hmac) {
            const std::string mac = HmacSha256(c.key, c.data);
            EXPECT_EQ(mac.size(), 32u);
            EXPECT_EQ(ToHex(mac), c.expected);
        } else {
            EXPECT_EQ(Sha256Hex(c.data), c.expected);
            const auto digest = Sha256(c.data);
            EXPECT_EQ(ToHex(std::string(digest.begin(), digest.end())), c.expected);
        }
    }
}

TEST(CryptoHash, ConstantTimeEquals) {
    EXPECT_TRUE(ConstantTimeEquals("", ""));
    EXPECT_TRUE(ConstantTimeEquals(std::string("a\0b", 3), std::string("a\0b", 3)));
    EXPECT_FALSE(ConstantTimeEquals(std::string("a\0b", 3), std::string("a\0c", 3)));
    EXPECT_FALSE(ConstantTimeEquals("abc", "ab"));  // a prefix is not equal
    EXPECT_FALSE(ConstantTimeEquals("", "a"));
}

TEST(CryptoBase64, EncodesTheKnownVectorsAndRoundTrips) {
    struct Case {
        std::string bytes;
        const char* standard;
        const char* url;
    };
    const Case cases[] = {
        {"", "", ""},
        {"f", "Zg==", "Zg"},
        {"fo", "Zm8=", "Zm8"},
        {"foo", "Zm9v", "Zm9v"},
        {"foob", "Zm9vYg==", "Zm9vYg"},
        {"fooba", "Zm9vYmE=", "Zm9vYmE"},
        {"foobar", "Zm9vYmFy", "Zm9vYmFy"},
        {"\xfb\xff\xbf", "+/+/", "-_-_"},
        {std::string("\0\x01\xfe", 3), "AAH+", "AAH-"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.standard);
        EXPECT_EQ(Base64Encode(c.bytes), c.standard);
        EXPECT_EQ(Base64UrlEncode(c.bytes), c.url);
        EXPECT_EQ(Base64Decode(c.standard), c.bytes);
        EXPECT_EQ(Base64UrlDecode(c.url), c.bytes);
    }
    // The URL form also takes its padding.
    EXPECT_EQ(Base64UrlDecode("Zg=="), "f");
    EXPECT_EQ(Base64UrlDecode("Zm8="), "fo");

    std::string every;
    for (int i = 0; i < 256; ++i) every.push_back(static_cast<char>(i));
    for (std::size_t length = 0; length <= every.size(); length += 37) {
        const std::string bytes = every.substr(0, length);
        EXPECT_EQ(Base64UrlDecode(Base64UrlEncode(bytes)), bytes);
        EXPECT_EQ(Base64Decode(Base64Encode(bytes)), bytes);
    }
}

TEST(CryptoBase64, RefusesBadText) {
    struct Case {
        const char* text;
        bool url;
    };
    const Case cases[] = {
        {"Zm9v!", true},    {"Zm 9v", true},   {"Zm9v\n", true}, {"Zm+v", true},   {"Zm/v", true},
        {"Z", true},        {"Zm9vY", true},   {"Zg=", true},    {"Zg===", true},  {"=Zg", true},
        {"Zg=a", true},     {"Zh", true},      {"Zm9", true},    {"Zm-v", false},  {"Zm_v", false},
        {"Zg", false},      {"Zm8", false},    {"Zh==", false},  {"Zm9v\n", false}, {" Zm9v", false},
        {"Zm9v====", false}, {"====", false},  {"A===", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text) + (c.url ? " (url)" : " (standard)"));
        EXPECT_EQ(c.url ? Base64UrlDecode(c.text) : Base64Decode(c.text), std::nullopt);
    }
}

TEST(CryptoRandom, SizesAlphabetsAndFreshness) {
    EXPECT_EQ(SecureRandomBytes(0), "");
    EXPECT_EQ(SecureRandomBytes(1000).size(), 1000u);

    std::set<std::string> tokens;
    for (int i = 0; i < 50; ++i) {
        const std::string token = RandomToken();
        ASSERT_EQ(token.size(), 43u);
        ASSERT_EQ(Base64UrlDecode(token).value_or("").size(), 32u);
        tokens.insert(token);
    }
    EXPECT_EQ(tokens.size(), 50u);

    for (std::size_t digits : {0u, 1u, 7u, 16u}) {
        const std::string id = RandomHexId(digits);
        EXPECT_EQ(id.size(), digits);
        EXPECT_EQ(id.find_first_not_of("0123456789ABCDEF"), std::string::npos) << id;
    }
    EXPECT_NE(RandomHexId(16), RandomHexId(16));
}

// RFC 8032, section 7.1, test 1: a known key, and the signature of the empty message.
constexpr char kRfcSeed[] = "9d61b19deffd5a60ba844af492ec2cc44449c5697b326919703bac031cae7f60";
constexpr char kRfcPublic[] = "d75a980182b10ab7d54bfed3c964073a0ee172f3daa62325af021a68f707511a";
constexpr char kRfcSignature[] =
    "e5564300c360ac729086e2cc806e828a84877f1eb8e5d974d873e065224901555fb8821590a33bacc61e39701cf9b46bd25bf5f0595bbe24"
    "655141438e7a100b";

std::string Pem(const char* label, const std::string& der) {
    return std::string("-----BEGIN ") + label + "-----\n" + Base64Encode(der) + "\n-----END " + label + "-----\n";
}

TEST(CryptoEd25519, MatchesTheKnownAnswer) {
    const std::string privateDer = FromHex("302e020100300506032b657004220420") + FromHex(kRfcSeed);
    const std::string publicDer = FromHex("302a300506032b6570032100") + FromHex(kRfcPublic);
    const auto key = Ed25519PrivateKey::FromPem(Pem("PRIVATE KEY", privateDer));
    ASSERT_TRUE(key.has_value());
    EXPECT_EQ(key->PublicPem(), Pem("PUBLIC KEY", publicDer));
    EXPECT_EQ(ToHex(key->Sign("")), kRfcSignature);

    const auto publicKey = Ed25519PublicKey::FromPem(Pem("PUBLIC KEY", publicDer));
    ASSERT_TRUE(publicKey.has_value());
    EXPECT_TRUE(publicKey->Verify("", FromHex(kRfcSignature)));
    // A PEM round trip keeps the key.
    const auto reread = Ed25519PrivateKey::FromPem(key->PrivatePem());
    ASSERT_TRUE(reread.has_value());
    EXPECT_EQ(reread->Sign("x"), key->Sign("x"));
}

TEST(CryptoEd25519, VerifiesOnlyTheSignerAndTheExactMessage) {
    const Ed25519PrivateKey signer = Ed25519PrivateKey::Generate();
    const Ed25519PrivateKey foreign = Ed25519PrivateKey::Generate();
    const auto publicKey = Ed25519PublicKey::FromPem(signer.PublicPem());
    ASSERT_TRUE(publicKey.has_value());

    const std::string message = R"({"productId":"pack_1","purchaseState":0})";
    const std::string signature = signer.Sign(message);
    ASSERT_EQ(signature.size(), 64u);
    EXPECT_TRUE(publicKey->Verify(message, signature));

    std::string edited = message;
    edited[edited.size() - 2] = '1';
    std::string flipped = signature;
    flipped[10] = static_cast<char>(flipped[10] ^ 0x01);
    EXPECT_FALSE(publicKey->Verify(edited, signature));
    EXPECT_FALSE(publicKey->Verify(message, foreign.Sign(message)));
    EXPECT_FALSE(publicKey->Verify(message, flipped));
    EXPECT_FALSE(publicKey->Verify(message, signature.substr(0, 63)));
    EXPECT_FALSE(publicKey->Verify(message, signature + "x"));
    EXPECT_FALSE(publicKey->Verify(message, ""));

    // Copies share the key and stay usable after the original is gone.
    std::optional<Ed25519PrivateKey> copy;
    {
        const Ed25519PrivateKey original = Ed25519PrivateKey::Generate();
        copy = original;
    }
    EXPECT_TRUE(Ed25519PublicKey::FromPem(copy->PublicPem())->Verify("m", copy->Sign("m")));
}

TEST(CryptoEd25519, RefusesPemsThatAreNotTheRightKey) {
    const Ed25519PrivateKey key = Ed25519PrivateKey::Generate();
    // An X25519 key has the same size but is not a signing key.
    const std::string x25519Der = FromHex("302e020100300506032b656e04220420") + FromHex(kRfcSeed);
    const std::string x25519 = Pem("PRIVATE KEY", x25519Der);
    // A passphrase-protected key (passphrase "test") is refused without asking for the passphrase.
    const std::string encrypted =
        "-----BEGIN ENCRYPTED PRIVATE KEY-----\n"
        "MIGaMFYGCSqGSIb3DQEFDTBJMCgGCSqGSIb3DQEFDDAbBAhWjLezMfuJkwIBATAM\n"
        "BggqhkiG9w0CCQUAMB0GCWCGSAFlAwQBAgQQNEehbspakxVF4MNJU6ulWQRAZNlS\n"
        "p+Q50t/xXZiA7tJHSRrZlXnbVHe8OWdf71/xN/tPaQng8epuN4I4Z6U/x9XllcNt\n"
        "1Aa+TByN7Gh7fUuoBQ==\n"
        "-----END ENCRYPTED PRIVATE KEY-----\n";
    for (const std::string& pem : {std::string(), std::string("garbage"), key.PublicPem(), x25519, encrypted})
        EXPECT_FALSE(Ed25519PrivateKey::FromPem(pem).has_value()) << pem;
    for (const std::string& pem : {std::string(), std::string("garbage"), key.PrivatePem()})
        EXPECT_FALSE(Ed25519PublicKey::FromPem(pem).has_value());
}

TEST(CryptoKeyFiles, WritesThePairWithOwnerOnlyPrivateFile) {
    TempFolder folder;
    const ScopedUmask openUmask(0);  // the private file must not depend on a strict umask
    const fs::path privatePath = folder.path() / "receipt_private.pem";
    const fs::path publicPath = folder.path() / "receipt_public.pem";
    // An older, world-readable file is replaced, not written into.
    WriteText(privatePath, "old");
    fs::permissions(privatePath, fs::perms(0644));

    const Ed25519PrivateKey key = Ed25519PrivateKey::Generate();
    WriteKeyPair(key, privatePath, publicPath);

    EXPECT_EQ(FileMode(privatePath), 0600u);
    EXPECT_EQ(FileMode(publicPath), 0644u);
    EXPECT_EQ(ReadText(privatePath), key.PrivatePem());
    EXPECT_EQ(ReadText(publicPath), key.PublicPem());
    const auto loaded = Ed25519PrivateKey::Load(privatePath);
    const auto loadedPublic = Ed25519PublicKey::Load(publicPath);
    ASSERT_TRUE(loaded && loadedPublic);
    EXPECT_TRUE(loadedPublic->Verify("m", loaded->Sign("m")));
    // Nothing but the pair is left in the folder.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), fs::directory_iterator()), 2);

    {
        const ScopedUmask strictUmask(0077);
        WriteKeyPair(key, privatePath, publicPath);
        EXPECT_EQ(FileMode(publicPath), 0644u);
    }
    EXPECT_THROW(WriteKeyPair(key, folder.path() / "missing" / "a.pem", folder.path() / "missing" / "b.pem"),
                 std::runtime_error);
}

TEST(CryptoKeyFiles, LoadRefusesMissingUnreadableAndWrongFiles) {
    TempFolder folder;
    const Ed25519PrivateKey key = Ed25519PrivateKey::Generate();
    WriteText(folder.path() / "garbage.pem", "-----BEGIN PRIVATE KEY-----\nnot base64\n-----END PRIVATE KEY-----\n");
    WriteText(folder.path() / "public.pem", key.PublicPem());
    WriteText(folder.path() / "private.pem", key.PrivatePem());
    for (const char* name : {"missing.pem", "garbage.pem", "public.pem", ""})
        EXPECT_FALSE(Ed25519PrivateKey::Load(folder.path() / name).has_value()) << name;
    for (const char* name : {"missing.pem", "garbage.pem", "private.pem", ""})
        EXPECT_FALSE(Ed25519PublicKey::Load(folder.path() / name).has_value()) << name;
}

TEST(CryptoKeyFiles, EnsureKeyPairMakesThePairOnceAndKeepsIt) {
    TempFolder root;
    const fs::path folder = root.path() / "data" / "keys";
    const KeyPairPaths paths = EnsureKeyPair(folder, "signin");
    EXPECT_EQ(paths.privateKey, folder / "signin_private.pem");
    EXPECT_EQ(paths.publicKey, folder / "signin_public.pem");
    EXPECT_EQ(FileMode(paths.privateKey), 0600u);
    const std::string privateText = ReadText(paths.privateKey);
    const std::string publicText = ReadText(paths.publicKey);
    ASSERT_TRUE(Ed25519PrivateKey::Load(paths.privateKey).has_value());

    EnsureKeyPair(folder, "signin");
    EXPECT_EQ(ReadText(paths.privateKey), privateText);
    EXPECT_EQ(ReadText(paths.publicKey), publicText);

    // The public half is derived again from the kept private key when it is missing or does not match.
    fs::remove(paths.publicKey);
    EnsureKeyPair(folder, "signin");
    EXPECT_EQ(ReadText(paths.publicKey), publicText);
    WriteText(paths.publicKey, Ed25519PrivateKey::Generate().PublicPem());
    EnsureKeyPair(folder, "signin");
    EXPECT_EQ(ReadText(paths.publicKey), publicText);
    EXPECT_EQ(ReadText(paths.privateKey), privateText);

    // Another base name is another pair.
    const KeyPairPaths other = EnsureKeyPair(folder, "receipt");
    EXPECT_NE(ReadText(other.privateKey), privateText);
}

TEST(CryptoKeyFiles, EnsureKeyPairNeverReplacesAnUnreadablePrivateKey) {
    TempFolder folder;
    const fs::path privatePath = folder.path() / "receipt_private.pem";
    WriteText(privatePath, "damaged");
    try {
        EnsureKeyPair(folder.path(), "receipt");
        FAIL() << "expected an error";
    } catch (const std::runtime_error& error) {
        EXPECT_NE(std::string(error.what()).find(privatePath.string()), std::string::npos) << error.what();
    }
    EXPECT_EQ(ReadText(privatePath), "damaged");

    // A folder that cannot be made.
    WriteText(folder.path() / "file", "x");
    EXPECT_THROW(EnsureKeyPair(folder.path() / "file" / "keys", "receipt"), std::runtime_error);
}

TEST(CryptoHmacToken, RoundTripsAndRefusesTampering) {
    const std::string secret = RandomToken();
    const std::string payload = R"({"sub":"ABC123","aud":"hub","exp":1700003600})";
    const std::string token = SignHmacToken(secret, payload);
    const std::size_t dot = token.find('.');
    ASSERT_NE(dot, std::string::npos);
    EXPECT_EQ(token.substr(0, dot), Base64UrlEncode(payload));
    EXPECT_EQ(token.substr(dot + 1), Base64UrlEncode(HmacSha256(secret, Base64UrlEncode(payload))));
    EXPECT_EQ(VerifyHmacToken(secret, token), payload);

    const std::string otherPayload = Base64UrlEncode(R"({"sub":"EVE","aud":"hub","exp":1700003600})");
    std::string flippedSignature = token;
    flippedSignature.back() = flippedSignature.back() == 'A' ? 'Q' : 'A';
    const std::string refused[] = {
        otherPayload + token.substr(dot),     // another payload under the old signature
        token.substr(0, dot),                 // no signature
        token + ".x",                         // a third part
        token.substr(0, dot) + "." + token.substr(0, dot),
        flippedSignature,
        "",
        ".",
        token.substr(0, token.size() - 1),
    };
    for (const std::string& tampered : refused) EXPECT_EQ(VerifyHmacToken(secret, tampered), std::nullopt) << tampered;
    EXPECT_EQ(VerifyHmacToken(RandomToken(), token), std::nullopt);

    // An empty secret would make tokens forgeable by anyone.
    EXPECT_THROW(SignHmacToken("", payload), std::invalid_argument);
    const std::string forged =
        Base64UrlEncode(payload) + "." + Base64UrlEncode(HmacSha256("", Base64UrlEncode(payload)));
    EXPECT_EQ(VerifyHmacToken("", forged), std::nullopt);
}

}  // namespace
