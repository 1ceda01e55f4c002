// The triangle indices of one sub-mesh, held so that sub-meshes drawing the same triangles share one
// list: copying an IndexList shares its storage, and changing a shared one copies it first (so a change
// is seen only by the list changed). Reads like a const std::vector<std::uint32_t>.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <vector>

namespace kelvaro::render {

class IndexList {
public:
    IndexList() = default;
    IndexList(std::vector<std::uint32_t> indices)  // NOLINT: a list stands where a vector did
        : storage_(std::make_shared<std::vector<std::uint32_t>>(std::move(indices))) {}
    IndexList(std::initializer_list<std::uint32_t> indices)
        : IndexList(std::vector<std::uint32_t>(indices)) {}

    const std::vector<std::uint32_t>& values() const { return storage_ ? *storage_ : Empty(); }
    operator const std::vector<std::uint32_t>&() const { return values(); }  // NOLINT
    size_t size() const { return values().size(); }
    bool empty() const { return values().empty(); }
    const std::uint32_t* data() const { return values().data(); }
    std::vector<std::uint32_t>::const_iterator begin() const { return values().begin(); }
    std::vector<std::uint32_t>::const_iterator end() const { return values().end(); }
    std::uint32_t operator[](size_t i) const { return values()[i]; }

    // Changes only this list.
    std::uint32_t& operator[](size_t i) { return Own()[i]; }
    void pop_back() { Own().pop_back(); }

    // Both lists read one storage (an upload can then send it once).
    bool SharesStorageWith(const IndexList& other) const { return storage_ && storage_ == other.storage_; }

private:
    static const std::vector<std::uint32_t>& Empty() {
        static const std::vector<std::uint32_t> empty;
        return empty;
    }
    std::vector<std::uint32_t>& Own() {
        if (!storage_) {
            storage_ = std::make_shared<std::vector<std::uint32_t>>();
        } else if (storage_.use_count() > 1) {
            storage_ = std::make_shared<std::vector<std::uint32_t>>(*storage_);
        }
        return *storage_;
    }

    std::shared_ptr<std::vector<std::uint32_t>> storage_;
};

}  // namespace kelvaro::render
