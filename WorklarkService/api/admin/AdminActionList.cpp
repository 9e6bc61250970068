#include "AdminActions.h"

namespace wls {

// One line per file of api/admin (its add...Actions function, declared here).
void addStaffPageActions(AdminActions &actions);

void addAdminActions(AdminActions &actions)
{
    addStaffPageActions(actions);
}

} // namespace wls
