/*
 * Passes social-network operations to the host and brings their results to one delegate. Each
 * operation first notes its kind with the tracker and then crosses over; the crossing itself
 * returns nothing. Results arrive later through the two facebookRequest methods, which turn the
 * host's number back into a SocialRequestKind. isSessionValid is different: it answers at once and
 * is not recorded.
 */
#include "foundation/platform/facebook_service.h"

#include "foundation/common.h"
#include "foundation/platform/host_interfaces.h"

namespace vantor {
namespace {

void record(SocialRequestKind kind) {
    // The tracker is optional; without one the request still goes out unrecorded.
    if (SocialRequestTracker* tracker = Common::sharedCommon().socialRequestTracker.get())
        tracker->setSocialRequestKind(kind);
}

} // namespace

void FacebookService::login() {
    // Recorded before the crossing, as in the other operations, so the tracker already knows the
    // kind when the host starts work.
    record(SocialRequestKind::login);
    FacebookInterface::cross_login();
}

void FacebookService::logout() {
    record(SocialRequestKind::logout);
    FacebookInterface::cross_logout();
}

void FacebookService::getUserInfo() {
    record(SocialRequestKind::userInfo);
    FacebookInterface::cross_getUserInfo();
}

void FacebookService::getFriends() {
    record(SocialRequestKind::friends);
    FacebookInterface::cross_getFriends();
}

void FacebookService::postLevelUp(const std::string& story) {
    record(SocialRequestKind::postLevelUp);
    FacebookInterface::cross_postLevelUp(story);
}

void FacebookService::postImage(const std::string& path) {
    record(SocialRequestKind::postImage);
    FacebookInterface::cross_postImage(path);
}

bool FacebookService::isSessionValid() const {
    return FacebookInterface::cross_isSessionValid();
}

// The number is cast without a range check, so the order of the enumerators is part of the
// agreement with the host: 4 is login and 9 is postImage. A new kind put in the middle would shift
// those after it. With no delegate set, the result is dropped.
void FacebookService::facebookRequestCompleted(const EngineString& data, int kind) {
    if (FacebookDelegate* delegate = delegate_.get())
        delegate->receivedResponseSuccess(data, static_cast<SocialRequestKind>(kind));
}

void FacebookService::facebookRequestFailure(int kind) {
    if (FacebookDelegate* delegate = delegate_.get())
        delegate->receivedResponseFailure(static_cast<SocialRequestKind>(kind));
}

} // namespace vantor
