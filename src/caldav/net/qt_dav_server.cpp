// QtDavServer: being written.
#include "caldav/net/qt_dav_server.h"

namespace fb::caldav {

class QtDavServer::Impl {};

QtDavServer::QtDavServer(DavConnection) : impl_(std::make_unique<Impl>()) {}
QtDavServer::~QtDavServer() = default;
CollectionState QtDavServer::state() {
    throw DavError("not yet");
}
CollectionChanges QtDavServer::changesSince(const std::string &) {
    throw DavError("not yet");
}
std::vector<DavItem> QtDavServer::listAll() {
    throw DavError("not yet");
}
std::vector<DavItem> QtDavServer::fetch(const std::vector<std::string> &) {
    throw DavError("not yet");
}
std::vector<DavItem> QtDavServer::fetchAll() {
    throw DavError("not yet");
}
std::optional<DavItem> QtDavServer::get(const std::string &) {
    throw DavError("not yet");
}
WriteResult QtDavServer::put(const std::string &, const std::string &, const std::string &) {
    throw DavError("not yet");
}
WriteResult QtDavServer::remove(const std::string &, const std::string &) {
    throw DavError("not yet");
}
std::string QtDavServer::collectionPath() const {
    return {};
}
QUrl QtDavServer::movedTo() const {
    return {};
}
QString collectionUrlProblem(const QUrl &) {
    return {};
}

} // namespace fb::caldav
