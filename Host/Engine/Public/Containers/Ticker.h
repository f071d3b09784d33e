#pragma once

#include "Containers/Array.h"
#include "Containers/UnrealString.h"
#include "Delegates/Delegate.h"
#include "Templates/Function.h"
#include "Templates/SharedPointer.h"

DECLARE_DELEGATE_RetVal_OneParam(bool, FTickerDelegate, float);

/**
 * Calls its entries once their delay has passed, on every Tick; an entry that returns true fires again
 * after the same delay, one that returns false is dropped.
 */
class FTSTicker
{
	struct FElement;

public:
	/** Not the core delegate handle: a weak pointer to the entry. */
	using FDelegateHandle = TWeakPtr<FElement>;

	static FTSTicker& GetCoreTicker();

	FDelegateHandle AddTicker(const FTickerDelegate& InDelegate, float InDelay = 0.0f);

	/** The name is for profiling only. */
	FDelegateHandle AddTicker(const TCHAR* InName, float InDelay, TFunction<bool(float)> Function);

	static void RemoveTicker(FDelegateHandle Handle);

	/**
	 * Takes in the entries added since the last Tick; with none at all it returns without advancing the time.
	 * Otherwise the time advances and every due entry fires; entries added meanwhile fire in the same Tick when due.
	 */
	void Tick(float DeltaTime);

	/** Drops every entry and sets the time back to 0. */
	void Reset();

	/** Stand-in only: one entry waiting to fire. */
	struct FHostTickerEntry
	{
		FString Name;
		float Delay = 0.0f;
	};

	/** Stand-in only: the entries not removed yet, in the order they were added. */
	TArray<FHostTickerEntry> HostGetEntries() const;

private:
	struct FElement
	{
		/** The ticker time at which the entry fires next, in seconds. */
		double FireTime = 0.0;
		float DelayTime = 0.0f;
		FTickerDelegate Delegate;
		TFunction<bool(float)> Function;
		FString Name;
		bool bRemoved = false;

		bool Fire(float DeltaTime);
	};

	FDelegateHandle Add(TSharedPtr<FElement> Element);

	TArray<TSharedPtr<FElement>> Elements;
	TArray<TSharedPtr<FElement>> AddedElements;
	double CurrentTime = 0.0;
};
