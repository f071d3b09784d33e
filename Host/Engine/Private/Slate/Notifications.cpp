/*
 * Remembers posted notifications in memory: AddNotification stores the info and a new item at the
 * same index of two arrays and returns the item, so a completion state set by the caller can be
 * read back from it.
 */
#include "Framework/Notifications/NotificationManager.h"

#include "Widgets/DeclarativeSyntaxSupport.h"
#include "Widgets/Notifications/SNotificationList.h"

namespace
{
	/** A toast; the stand-in shows nothing and keeps its state. */
	class SHostNotificationItem : public SNotificationItem
	{
	public:
		SLATE_BEGIN_ARGS(SHostNotificationItem)
		{
		}
		SLATE_END_ARGS()

		void Construct(const FArguments&)
		{
		}

		virtual void SetCompletionState(ECompletionState InCompletionState) override
		{
			CompletionState = InCompletionState;
		}

		virtual ECompletionState GetCompletionState() const override
		{
			return CompletionState;
		}

		// Does nothing, so an expired item stays in the manager's list until HostReset.
		virtual void ExpireAndFadeout() override
		{
		}

	private:
		ECompletionState CompletionState = CS_None;
	};
}

FSlateNotificationManager& FSlateNotificationManager::Get()
{
	static FSlateNotificationManager Manager;
	return Manager;
}

TSharedPtr<SNotificationItem> FSlateNotificationManager::AddNotification(const FNotificationInfo& Info)
{
	Notifications.Add(Info);
	TSharedRef<SNotificationItem> Item = SNew(SHostNotificationItem);
	Items.Add(Item);
	return Item;
}

void FSlateNotificationManager::HostReset()
{
	Notifications.Empty();
	Items.Empty();
}
