/*
 * Keeps the registered picture families in a function-local static, so registrations made from
 * other files' static initialisers find the list built, whatever order those run in.
 */
#include "data/pictures/PictureFamily.h"

namespace {

std::vector<std::pair<std::string, PictureFamily>>& Families()
{
    static std::vector<std::pair<std::string, PictureFamily>> families;
    return families;
}

}  // namespace

bool RegisterPictureFamily(const std::string& name, PictureFamily family)
{
    Families().emplace_back(name, std::move(family));
    return true;
}

const std::vector<std::pair<std::string, PictureFamily>>& RegisteredPictureFamilies()
{
    return Families();
}
