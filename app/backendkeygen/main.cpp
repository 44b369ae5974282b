// Writes an Ed25519 key pair for the local backend: <out>/<name>_private.pem (readable by the user only) and
// <out>/<name>_public.pem. Prints the two paths, never the key.
#include <CLI/CLI.hpp>

#include <exception>
#include <filesystem>
#include <iostream>
#include <string>
#include <system_error>

#include "platform/crypto/Ed25519PrivateKey.h"
#include "platform/crypto/KeyFiles.h"

namespace {

namespace fs = std::filesystem;

// The name becomes part of two file names, so it may not reach outside the folder.
bool IsPlainName(const std::string& name) {
    if (name.empty() || name == "." || name == "..") return false;
    for (const char c : name) {
        const bool allowed = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                             c == '_' || c == '-' || c == '.';
        if (!allowed) return false;
    }
    return true;
}

// Whether anything (a dangling link included) has the name; `ec` is set when that cannot be told.
bool Exists(const fs::path& path, std::error_code& ec) {
    const auto status = fs::symlink_status(path, ec);
    if (status.type() == fs::file_type::not_found) {
        ec.clear();
        return false;
    }
    return !ec;
}

int Fail(const std::string& message) {
    std::cerr << "backendkeygen: " << message << "\n";
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App cli{"Writes an Ed25519 key pair for the local backend"};
    std::string out;
    std::string name;
    bool force = false;
    cli.add_option("--out", out, "Folder to write the pair into (made when missing)")->required();
    cli.add_option("--name", name, "Base name: the files are <name>_private.pem and <name>_public.pem")
        ->required();
    cli.add_flag("--force", force, "Replace an existing pair");
    CLI11_PARSE(cli, argc, argv);

    if (out.empty()) return Fail("--out must name a folder");
    if (!IsPlainName(name))
        return Fail("--name must be a plain name of letters, digits, '_', '-' and '.', not \"" + name + "\"");

    const fs::path folder = out;
    const fs::path privatePath = folder / (name + "_private.pem");
    const fs::path publicPath = folder / (name + "_public.pem");
    try {
        std::error_code ec;
        fs::create_directories(folder, ec);
        if (ec) return Fail("cannot create the folder " + folder.string() + ": " + ec.message());
        if (!force) {
            for (const fs::path& file : {privatePath, publicPath}) {
                const bool exists = Exists(file, ec);
                if (ec) return Fail("cannot inspect " + file.string() + ": " + ec.message());
                if (exists) return Fail(file.string() + " already exists; pass --force to replace the pair");
            }
        }
        platform::crypto::WriteKeyPair(platform::crypto::Ed25519PrivateKey::Generate(), privatePath, publicPath);
    } catch (const std::exception& error) {
        return Fail(error.what());
    }
    std::cout << "private key: " << privatePath.string() << "\n";
    std::cout << "public key: " << publicPath.string() << "\n";
    return 0;
}
