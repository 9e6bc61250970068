#include "AdminActions.h"

namespace wls {

// One line per file of api/admin (its add...Actions function, declared here).

void addAdminActions(AdminActions &actions)
{
    Q_UNUSED(actions)
}

} // namespace wls
