// Loading a module of the program (a Qt plugin beside the executables) when it is first used.
#pragma once

#include <QString>

#include <stdexcept>

class QObject;

namespace fb {

// A module could not be loaded: deleted, damaged, or from another build. The message is
// translated and names the file.
class ModuleMissing : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The folder modules are loaded from: the running executable's, unless set here (the tests
// set the build's).
void setModuleFolder(const QString &folder);
QString moduleFolder();

// The plugin object of the module `fileName` ("furrowbook-sync.so") in the module folder,
// loaded on the first call and kept until the program ends. `missing` is the message when
// it cannot be loaded, translated, with %1 for the file and %2 for the loader's reason. Safe
// from any thread. Throws ModuleMissing.
QObject &loadModule(const QString &fileName, const QString &missing);

} // namespace fb
