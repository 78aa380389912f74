#pragma once
// An in-place heap sort over any indexed collection: the subclass says how to
// swap two items and which one is less.
#include <cstdint>

class C_Heapsort_Target_Wrapper_base {
public:
    virtual ~C_Heapsort_Target_Wrapper_base() = default;
    // Sorts items 0..n-1 into ascending order.
    void sort(int n);

protected:
    virtual void swap(int i, int j) = 0;
    virtual bool less(int i, int j) = 0;

private:
    void siftDown(int root, int end);
};

// Sorts the point name index from slot 1 on by name order and reports the
// number of comparisons when it is destroyed.
class C_Heapsort_Points_Wrapper : public C_Heapsort_Target_Wrapper_base {
public:
    C_Heapsort_Points_Wrapper(uint16_t* index, int count) : index_(index), n_(count - 1) {}
    ~C_Heapsort_Points_Wrapper() override;
    void sortIndex() { sort(n_); }

protected:
    void swap(int i, int j) override;
    bool less(int i, int j) override;

private:
    uint16_t* index_;  // slot 0 of the name index (not sorted)
    int n_;
    unsigned compareCount_ = 0;
};
