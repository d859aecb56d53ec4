// Loading the sync module when a sync, a search for calendars or the keyring first needs it.
#include "caldav/net/sync_module.h"

#include "caldav/net/net_text.h"
#include "modules/module_loader.h"

namespace fb::caldav {

SyncModule &syncModule() {
    QObject &module = loadModule(
        QStringLiteral("furrowbook-sync.so"),
        NetText::tr("Syncing needs the module %1, which could not be loaded (%2). Install "
                    "Furrowbook again."));
    auto *sync = qobject_cast<SyncModule *>(&module);
    if (!sync)
        throw ModuleMissing(NetText::tr("The module %1 is not Furrowbook's sync module.")
                                .arg(QStringLiteral("furrowbook-sync.so"))
                                .toStdString());
    return *sync;
}

} // namespace fb::caldav
