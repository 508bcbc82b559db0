/*
 * Keeps the registered pages in a fixed array whose first gnPages slots are filled, in
 * registration order.
 */
#include "framework/PageRegistry.h"

#include <algorithm>

BasePage* gPages[kMaxPages] = {};
int gnPages = 0;
bool gbGuiReady = false;
int gnValidationPhase = 0;

bool RegisterPage(BasePage* page)
{
    if (!page || gnPages >= kMaxPages)
        return false;
    gPages[gnPages++] = page;
    return true;
}

void UnregisterPage(BasePage* page)
{
    BasePage** end = gPages + gnPages;
    BasePage** found = std::find(gPages, end, page);
    if (found == end)
        return;
    std::copy(found + 1, end, found);
    --gnPages;
    // Clears the vacated last slot so that no pointer is left beyond the used count.
    gPages[gnPages] = nullptr;
}
