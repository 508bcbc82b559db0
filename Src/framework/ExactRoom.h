#pragma once
// Room for lists that are rebuilt whole, often long (a text's lines, its colour runs).

#include <cstddef>
#include <vector>

// Empties the list and gives it room for size entries: exactly that, unless the room it has
// is enough and not twice too much, which it keeps.
template <typename T>
void ClearWithRoomFor(std::vector<T>& list, size_t size)
{
    if (list.capacity() < size || list.capacity() > 2 * size)
        std::vector<T>().swap(list);
    list.clear();
    list.reserve(size);
}
