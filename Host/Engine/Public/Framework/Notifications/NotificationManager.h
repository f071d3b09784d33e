#pragma once

#include "Containers/Array.h"
#include "Templates/SharedPointer.h"
#include "Widgets/Notifications/SNotificationList.h"

/** Shows notification toasts in the corner of the editor. */
class FSlateNotificationManager
{
public:
	static FSlateNotificationManager& Get();

	/** Shows a notification at once; the item may be kept to change it later. */
	TSharedPtr<SNotificationItem> AddNotification(const FNotificationInfo& Info);

	/** Stand-in only: every notification shown, as it was given. */
	const TArray<FNotificationInfo>& HostGetNotifications() const
	{
		return Notifications;
	}

	/** Stand-in only: forgets every notification, for the next editor session. */
	void HostReset();

private:
	TArray<FNotificationInfo> Notifications;
	TArray<TSharedRef<SNotificationItem>> Items;
};
