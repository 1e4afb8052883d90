#pragma once

#include "platform/TextFile.h"
#include "shared/FileError.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace jurix::fuzz {

// Files held in memory: a harness that writes a kept file and reads it again needs no disk, and
// thousands of runs a second leave nothing behind. A missing file is missing as on a disk
// (ENOENT); a replacement takes the old file's place on commit only, as on a disk.
class MemoryFiles final : public TextFiles {
public:
    void put(const std::string& path, std::string_view bytes) { m_files[path] = bytes; }
    const std::string* bytesOf(const std::string& path) const {
        const auto found = m_files.find(path);
        return found != m_files.end() ? &found->second : nullptr;
    }
    void clear() { m_files.clear(); }

    std::unique_ptr<ByteStream> openForReading(const std::string& path) override {
        const std::string* bytes = bytesOf(path);
        if (bytes == nullptr) {
            throw FileError(ENOENT, path);
        }
        return std::make_unique<Stream>(*bytes);
    }
    std::unique_ptr<LineWriter> openForReplacing(const std::string& path) override {
        return std::make_unique<Writer>(*this, path);
    }

private:
    class Stream final : public ByteStream {
    public:
        explicit Stream(std::string_view bytes) : m_rest(bytes) {}
        std::optional<std::uint64_t> declaredSize() const override { return m_rest.size(); }
        std::size_t read(char* buffer, std::size_t size) override {
            const std::size_t got = std::min(size, m_rest.size());
            std::memcpy(buffer, m_rest.data(), got);
            m_rest.remove_prefix(got);
            return got;
        }

    private:
        std::string_view m_rest;
    };

    class Writer final : public LineWriter {
    public:
        Writer(MemoryFiles& files, std::string path) : m_files(files), m_path(std::move(path)) {}
        void write(std::string_view bytes) override { m_bytes += bytes; }
        void writeLineEnd() override { m_bytes += "\r\n"; }
        void commit() override { m_files.put(m_path, m_bytes); }

    private:
        MemoryFiles& m_files;
        std::string m_path;
        std::string m_bytes;
    };

    std::map<std::string, std::string> m_files;
};

} // namespace jurix::fuzz
