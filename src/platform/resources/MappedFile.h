#pragma once
// A file's bytes mapped into memory, read only: pages come from the disk when first touched, so
// a large file costs nothing until it is used (the system fonts, say).
#include <cstddef>
#include <memory>
#include <string>

namespace vq::resources {

class MappedFile {
public:
    /// The file mapped, or null when it cannot be opened (or is empty).
    static std::shared_ptr<const MappedFile> Open(const std::string& path);
    ~MappedFile();
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;

    const unsigned char* data() const { return data_; }
    std::size_t size() const { return size_; }

private:
    MappedFile(const unsigned char* data, std::size_t size) : data_(data), size_(size) {}
    const unsigned char* data_;
    std::size_t size_;
};

}  // namespace vq::resources
