/*
 * Sets up a locator's controls and date picture, forgetting the located text; an empty picture
 * keeps the present one.
 */
#include "platform/volre/browse/nqv_loc_manager.h"

namespace tv {

void NqvLocManager::Init(int locator_control, int clear_control, int prompt_control, std::string_view date_picture)
{
    m_locator = locator_control;
    m_clear = clear_control;
    m_prompt = prompt_control;
    if (!date_picture.empty()) {
        m_date_picture = date_picture;
    }
    m_located.clear();
}

} // namespace tv
