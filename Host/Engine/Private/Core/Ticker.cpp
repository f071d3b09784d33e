/*
 * Runs callbacks once their delay has passed, driven by calls to Tick. New entries wait in
 * AddedElements until Tick takes them over, advances CurrentTime and fires those that are due. A
 * callback that returns true is scheduled again, otherwise its entry is dropped.
 */
#include "Containers/Ticker.h"

FTSTicker& FTSTicker::GetCoreTicker()
{
	static FTSTicker Ticker;
	return Ticker;
}

bool FTSTicker::FElement::Fire(float DeltaTime)
{
	if (Function)
	{
		return Function(DeltaTime);
	}
	// An unbound delegate reports false, which makes Tick drop the entry.
	return Delegate.IsBound() && Delegate.Execute(DeltaTime);
}

FTSTicker::FDelegateHandle FTSTicker::Add(TSharedPtr<FElement> Element)
{
	Element->FireTime = CurrentTime + Element->DelayTime;
	// The handle must be taken before MoveTemp empties Element.
	FDelegateHandle Handle = Element;
	AddedElements.Add(MoveTemp(Element));
	return Handle;
}

FTSTicker::FDelegateHandle FTSTicker::AddTicker(const FTickerDelegate& InDelegate, float InDelay)
{
	TSharedPtr<FElement> Element = MakeShared<FElement>();
	Element->DelayTime = InDelay;
	Element->Delegate = InDelegate;
	return Add(MoveTemp(Element));
}

FTSTicker::FDelegateHandle FTSTicker::AddTicker(const TCHAR* InName, float InDelay, TFunction<bool(float)> Function)
{
	TSharedPtr<FElement> Element = MakeShared<FElement>();
	Element->DelayTime = InDelay;
	Element->Function = MoveTemp(Function);
	Element->Name = InName ? InName : TEXT("");
	return Add(MoveTemp(Element));
}

void FTSTicker::RemoveTicker(FDelegateHandle Handle)
{
	if (TSharedPtr<FElement> Element = Handle.Pin())
	{
		// Marking instead of erasing lets a callback remove itself or others while Tick walks the
		// list.
		Element->bRemoved = true;
	}
}

void FTSTicker::Tick(float DeltaTime)
{
	Elements.Append(AddedElements);
	AddedElements.Reset();
	if (Elements.Num() == 0)
	{
		return;
	}

	CurrentTime += DeltaTime;

	// Callbacks may add entries while firing, so the loop walks a list they do not touch.
	TArray<TSharedPtr<FElement>> Pending = MoveTemp(Elements);
	Elements.Reset();
	while (Pending.Num() > 0)
	{
		for (TSharedPtr<FElement>& Element : Pending)
		{
			if (Element->bRemoved)
			{
				continue;
			}
			if (Element->FireTime > CurrentTime)
			{
				Elements.Add(MoveTemp(Element));
				continue;
			}
			if (Element->Fire(DeltaTime) && !Element->bRemoved)
			{
				// The delay counts from now: delay 1.0, fired at 1.3, is next due at 2.3.
				Element->FireTime = CurrentTime + Element->DelayTime;
				Elements.Add(MoveTemp(Element));
			}
		}
		// Entries added while firing get their turn in this same Tick.
		Pending = MoveTemp(AddedElements);
		AddedElements.Reset();
	}
}

void FTSTicker::Reset()
{
	Elements.Empty();
	AddedElements.Empty();
	CurrentTime = 0.0;
}

TArray<FTSTicker::FHostTickerEntry> FTSTicker::HostGetEntries() const
{
	TArray<FHostTickerEntry> Entries;
	for (const TArray<TSharedPtr<FElement>>* List : { &Elements, &AddedElements })
	{
		for (const TSharedPtr<FElement>& Element : *List)
		{
			if (!Element->bRemoved)
			{
				Entries.Add(FHostTickerEntry{ Element->Name, Element->DelayTime });
			}
		}
	}
	return Entries;
}
