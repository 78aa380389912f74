#include "navdata/heapsort.h"

#include <cmath>

#include "core/debuglog.h"
#include "navdata/pointdb.h"
#include "navdata/pointnames.h"

void C_Heapsort_Target_Wrapper_base::siftDown(int root, int end) {
    for (;;) {
        int child = 2 * root + 1;
        if (child > end) return;
        if (child + 1 <= end && less(child, child + 1)) ++child;
        if (!less(root, child)) return;
        swap(root, child);
        root = child;
    }
}

void C_Heapsort_Target_Wrapper_base::sort(int n) {
    if (n < 2) return;
    for (int start = n / 2 - 1; start >= 0; --start) siftDown(start, n - 1);
    for (int end = n - 1; end > 0; --end) {
        swap(0, end);
        siftDown(0, end - 1);
    }
}

C_Heapsort_Points_Wrapper::~C_Heapsort_Points_Wrapper() {
    long nLgN = n_ > 1 ? long(n_ * std::log2(double(n_))) : 0;
    XXXprintf("\n; C_Heapsort_Points_Wrapper N=%d, n lg n=%ld, actual compare_count=%u...", n_,
              nLgN, compareCount_);
}

void C_Heapsort_Points_Wrapper::swap(int i, int j) {
    uint16_t t = index_[1 + i];
    index_[1 + i] = index_[1 + j];
    index_[1 + j] = t;
}

bool C_Heapsort_Points_Wrapper::less(int i, int j) {
    ++compareCount_;
    return ComparePointNames(pointNameField(index_[1 + i]), pointNameField(index_[1 + j]),
                             kShortNameLength) < 0;
}
