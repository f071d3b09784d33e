/*
 * Gives modules overridable lifecycle hooks with empty bodies and yes-or-no queries with defaults,
 * so a derived class overrides just what it needs.
 */
#pragma once

/** What every module of the engine implements. */
class IModuleInterface
{
public:
	virtual ~IModuleInterface()
	{
	}

	virtual void StartupModule()
	{
	}

	virtual void PreUnloadCallback()
	{
	}

	virtual void PostLoadCallback()
	{
	}

	virtual void ShutdownModule()
	{
	}

	virtual bool SupportsDynamicReloading()
	{
		return true;
	}

	virtual bool SupportsAutomaticShutdown()
	{
		return true;
	}

	virtual bool IsGameModule() const
	{
		return false;
	}
};
