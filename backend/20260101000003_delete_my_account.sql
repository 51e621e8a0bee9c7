-- Deletes the calling user: their documents and their sign-in identity.
-- The app removes the user's storyboard objects through the storage API first
-- (the hosted storage forbids deleting objects from SQL).

create or replace function public.delete_my_account()
returns void
language plpgsql
security definer
set search_path = ''
as $$
declare
    caller uuid := auth.uid();
begin
    if caller is null then
        raise exception 'not signed in' using errcode = '42501';
    end if;
    delete from public.user_data where user_id = caller;
    delete from auth.users where id = caller;
end;
$$;

revoke all on function public.delete_my_account() from public, anon;
grant execute on function public.delete_my_account() to authenticated;
