#pragma once
// Internal to the page tables: how a page's field list is defined, and the
// field lists the page table refers to.
#include <array>

#include "core/navstruc.h"
#include "display/help_texts.h"
#include "display/page_types.h"

// Defines the field list NAME_fields of a page: the definitions (constant)
// and the live records (restored from them on reset).
#define PAGE_FIELDS(page, ...)                                                        \
    namespace {                                                                       \
    constexpr auto page##_initial = std::to_array<Field>({__VA_ARGS__});              \
    std::array<Field, page##_initial.size()> page##_live = page##_initial;            \
    }                                                                                 \
    extern const FieldList page##_fields;                                             \
    const FieldList page##_fields{page##_live.data(), page##_initial.data(),          \
                                  static_cast<uint8_t>(page##_initial.size())}

// The help text of a field, by its name in the help tables.
#define H(id) (&help_##id)

#define KV42_PAGE(name) extern const FieldList name##_fields;
#include "display/page_names.def"
#undef KV42_PAGE
