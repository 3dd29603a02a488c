#pragma once
// A list seen as plain pointers without copying it, for walks that run every frame: the children
// or components an object owns (OwnedList), or a cached lookup seen as its own type
// (ComponentList). It reads the list as it is when the walk reaches each entry, and ends at the
// length the list had when the view was made: entries added during a walk are left to the next
// one (as a copy would leave them), and a list that shrank ends the walk early instead of
// reading past its end.

#include <cstddef>
#include <iterator>
#include <memory>
#include <type_traits>
#include <vector>

namespace pelmora {

class Component;

template <class T, class Stored>
class ListView {
public:
    explicit ListView(const std::vector<Stored>& stored) : list(&stored), length(stored.size()) {}

    class Iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = T*;
        using difference_type = std::ptrdiff_t;
        using pointer = void;
        using reference = T*;

        Iterator() = default;
        Iterator(const ListView* view, std::size_t at) : owner(view), index(at) {}
        T* operator*() const { return owner->At(index); }
        Iterator& operator++() {
            ++index;
            return *this;
        }
        Iterator operator++(int) {
            Iterator before = *this;
            ++index;
            return before;
        }
        bool operator==(const Iterator& other) const { return AtEnd() == other.AtEnd() && (AtEnd() || index == other.index); }

    private:
        bool AtEnd() const { return owner == nullptr || index >= owner->End(); }

        const ListView* owner = nullptr;
        std::size_t index = 0;
    };

    Iterator begin() const { return Iterator(this, 0); }
    Iterator end() const { return Iterator(this, length); }
    std::size_t size() const { return End(); }
    bool empty() const { return End() == 0; }
    // nullptr past the end.
    T* operator[](std::size_t index) const { return index < End() ? At(index) : nullptr; }
    T* front() const { return (*this)[0]; }
    // A copy of the pointers, for a caller that changes the list while it goes through it.
    std::vector<T*> ToVector() const { return {begin(), end()}; }

private:
    std::size_t End() const { return length < list->size() ? length : list->size(); }
    T* At(std::size_t index) const {
        if constexpr (std::is_same_v<Stored, std::unique_ptr<T>>) {
            return (*list)[index].get();
        } else {
            return static_cast<T*>((*list)[index]);
        }
    }

    const std::vector<Stored>* list;
    std::size_t length;
};

template <class T>
using OwnedList = ListView<T, std::unique_ptr<T>>;
template <class T>
using ComponentList = ListView<T, Component*>;

}  // namespace pelmora
