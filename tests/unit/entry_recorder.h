#pragma once
// Binds every entry point to a recorder for the lifetime of the object and
// puts the real bindings back afterwards. Each call is recorded with its
// argument (and the phase the navigation cycle was in).
#include <utility>
#include <vector>

#include "core/entry_points.h"
#include "core/scheduler.h"

struct EntryCall {
    EntryPoint which;
    int arg;
    int phase;
    bool operator==(const EntryCall&) const = default;
};

class EntryRecorder {
public:
    EntryRecorder() {
        for (int i = 0; i < kCount; ++i) saved_[i] = boundEntryPoint(EntryPoint(i));
        bindAll(std::make_index_sequence<kCount>{});
        calls().clear();
    }
    ~EntryRecorder() {
        for (int i = 0; i < kCount; ++i) bindEntryPoint(EntryPoint(i), saved_[i]);
        calls().clear();
    }
    EntryRecorder(const EntryRecorder&) = delete;
    EntryRecorder& operator=(const EntryRecorder&) = delete;

    static std::vector<EntryCall>& calls() {
        static std::vector<EntryCall> list;
        return list;
    }
    // The entry points called, in order.
    std::vector<EntryPoint> order() const {
        std::vector<EntryPoint> out;
        for (const EntryCall& c : calls()) out.push_back(c.which);
        return out;
    }
    int count(EntryPoint which) const {
        int n = 0;
        for (const EntryCall& c : calls()) n += c.which == which;
        return n;
    }
    void clear() { calls().clear(); }

private:
    static constexpr int kCount = static_cast<int>(EntryPoint::Count);
    EntryFunction saved_[kCount];

    template <int I>
    static void record(int arg) {
        calls().push_back({EntryPoint(I), arg, navPhase()});
    }
    template <std::size_t... I>
    static void bindAll(std::index_sequence<I...>) {
        (bindEntryPoint(EntryPoint(I), &record<int(I)>), ...);
    }
};
