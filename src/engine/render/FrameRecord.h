#pragma once
// A list of words written anew every frame over the last frame's, so that a frame can tell
// whether it is made of the same: the GL device writes each frame's commands (targets, clears,
// programs, uniform values, textures, blend, scissor, vertices and indices) into one, and the UI
// renderer what each canvas's drawing reads. The comparison is exact (no hash that two
// different frames could share), and writing allocates nothing once the record has grown to the
// frame's size.

#include <bit>
#include <cstdint>
#include <cstring>
#include <span>
#include <type_traits>
#include <vector>

namespace Engine {

class FrameRecord {
public:
    // Starts writing a frame over the record.
    void Begin() {
        _at = 0;
        _changed = false;
    }

    void AddWord(uint32_t word) {
        if (_at < _words.size()) {
            if (_words[_at] != word) {
                _words[_at] = word;
                _changed = true;
            }
        } else {
            _words.push_back(word);
            _changed = true;
        }
        ++_at;
    }
    void AddInt(int32_t value) { AddWord(std::bit_cast<uint32_t>(value)); }
    void AddFloat(float value) { AddWord(std::bit_cast<uint32_t>(value)); }

    // A block of plain values (vertices, indices) made of whole words: its length, then its words,
    // compared and copied in bulk.
    template <class T>
    void AddBlock(std::span<const T> values) {
        static_assert(std::is_trivially_copyable_v<T> && sizeof(T) % sizeof(uint32_t) == 0,
                      "a block is made of whole words");
        const size_t bytes = values.size_bytes();
        AddWord(static_cast<uint32_t>(bytes));
        const size_t words = bytes / sizeof(uint32_t);
        if (_words.size() < _at + words) {
            _words.resize(_at + words);
            _changed = true;
        }
        uint32_t* into = _words.data() + _at;
        if (bytes != 0 && std::memcmp(into, values.data(), bytes) != 0) {
            std::memcpy(into, values.data(), bytes);
            _changed = true;
        }
        _at += words;
    }

    // True when the frame written since Begin differs from the one before, in any word or in
    // length; the record holds this frame from now on.
    bool Finish() {
        if (_at != _words.size()) {
            _words.resize(_at);
            _changed = true;
        }
        return _changed;
    }

    size_t WordCount() const { return _words.size(); }
    // Forgets the last frame: the next one always differs.
    void Clear() { _words.clear(); }

private:
    std::vector<uint32_t> _words;
    size_t _at = 0;
    bool _changed = false;
};

}  // namespace Engine
