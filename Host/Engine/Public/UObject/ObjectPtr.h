#pragma once

/** A pointer to an engine object held by a property; the stand-in keeps a plain pointer. */
template<typename T>
class TObjectPtr
{
public:
	TObjectPtr() = default;

	TObjectPtr(T* InObject)
		: Object(InObject)
	{
	}

	TObjectPtr& operator=(T* InObject)
	{
		Object = InObject;
		return *this;
	}

	T* Get() const
	{
		return Object;
	}

	operator T*() const
	{
		return Object;
	}

	T* operator->() const
	{
		return Object;
	}

	explicit operator bool() const
	{
		return Object != nullptr;
	}

private:
	T* Object = nullptr;
};
