#pragma once

#include <cstdint>

// The access-rights library's entries under their own names for callers that resolve them by name. Texts are
// NUL-terminated; a null text counts as empty. Nothing thrown inside crosses these entries.
extern "C" {
std::int32_t ds_SetAccess(std::int32_t app, const char* window, const char* area_list);
std::int32_t ds_Allowed(std::int32_t app, std::int32_t user, const char* window);
std::int32_t ds_CurrentLevel(std::int32_t app);
std::int32_t ds_SecwinMessage(const char* code);
void ds_SetPath(const char* path, const char* second, const char* third, std::int32_t first_number,
    std::int32_t second_number, std::int32_t third_number);
void ds_SetDefaultFont(const char* font_name, std::int32_t first, std::int32_t size, std::int32_t third,
    std::int32_t fourth, std::int32_t fifth, std::int32_t weight, std::int32_t seventh);
void ds_CloseTables();
}
